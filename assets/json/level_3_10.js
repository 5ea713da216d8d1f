[
  {"time": 2,  "monsterId": 16, "count": 4,  "timeInterval": 1.2,  "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["3_10_3"]},
  {"time": 4,  "monsterId": 9,  "count": 12, "timeInterval": 0.45, "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["3_10_4"]},
  {"time": 9,  "monsterId": 17, "count": 2,  "timeInterval": 2,    "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["3_10_2"]},
  {"time": 13, "monsterId": 13, "count": 10, "timeInterval": 0.45, "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["3_10_a"]},
  {"time": 31, "monsterId": 35, "count": 1,  "timeInterval": 0,    "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["3_10_3"]},
  {"time": 33, "monsterId": 21, "count": 3,  "timeInterval": 2,    "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["3_10_3", "3_10_4"]},
  {"time": 36, "monsterId": 10, "count": 9,  "timeInterval": 0.7,  "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["3_10_2"]},
  {"time": 41, "monsterId": 20, "count": 5,  "timeInterval": 1.05, "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["3_10_c"]},
  {"time": 45, "monsterId": 26, "count": 6,  "timeInterval": 0.85, "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["3_10_5"]},
  {"time": 49, "monsterId": 9,  "count": 13, "timeInterval": 0.45, "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["3_10_1"]},
  {"time": 69, "monsterId": 34, "count": 2,  "timeInterval": 3,    "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["3_10_3"]},
  {"time": 73, "monsterId": 21, "count": 4,  "timeInterval": 1.9,  "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["3_10_2", "3_10_3", "3_10_4"]},
  {"time": 76, "monsterId": 9,  "count": 23, "timeInterval": 0.3,  "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["3_10_4", "3_10_5"]},
  {"time": 81, "monsterId": 17, "count": 5,  "timeInterval": 1.3,  "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["3_10_3"]},
  {"time": 86, "monsterId": 13, "count": 18, "timeInterval": 0.3,  "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["3_10_a"]},
  {"time": 90, "monsterId": 16, "count": 6,  "timeInterval": 0.9,  "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["3_10_1", "3_10_2"]},
  {"time": 95, "monsterId": 26, "count": 6,  "timeInterval": 0.85, "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["3_10_1", "3_10_5"]}
]
