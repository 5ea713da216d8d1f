[
  {"time": 2,  "monsterId": 6,  "count": 16, "timeInterval": 0.4,  "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["2_10_c"]},
  {"time": 8,  "monsterId": 3,  "count": 16, "timeInterval": 0.5,  "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["2_10_3"]},
  {"time": 15, "monsterId": 7,  "count": 8,  "timeInterval": 1,    "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["2_10_2"]},
  {"time": 21, "monsterId": 6,  "count": 14, "timeInterval": 0.35, "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["2_10_b"]},
  {"time": 32, "monsterId": 31, "count": 1,  "timeInterval": 0,    "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["2_10_4"]},
  {"time": 35, "monsterId": 3,  "count": 17, "timeInterval": 0.5,  "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["2_10_1"]},
  {"time": 39, "monsterId": 6,  "count": 25, "timeInterval": 0.3,  "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["2_10_a"]},
  {"time": 45, "monsterId": 7,  "count": 8,  "timeInterval": 1,    "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["2_10_4"]},
  {"time": 50, "monsterId": 19, "count": 8,  "timeInterval": 0.65, "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["2_10_c"]},
  {"time": 55, "monsterId": 32, "count": 1,  "timeInterval": 0,    "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["2_10_3"]},
  {"time": 65, "monsterId": 31, "count": 2,  "timeInterval": 3,    "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["2_10_2", "2_10_4"]},
  {"time": 70, "monsterId": 3,  "count": 36, "timeInterval": 0.3,  "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["2_10_4", "2_10_5"]},
  {"time": 72, "monsterId": 6,  "count": 34, "timeInterval": 0.25, "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["2_10_c"]},
  {"time": 77, "monsterId": 3,  "count": 28, "timeInterval": 0.3,  "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["2_10_2", "2_10_3"]},
  {"time": 81, "monsterId": 23, "count": 7,  "timeInterval": 0.85, "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["2_10_3"]},
  {"time": 85, "monsterId": 6,  "count": 34, "timeInterval": 0.25, "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["2_10_a", "2_10_b"]},
  {"time": 90, "monsterId": 14, "count": 11, "timeInterval": 0.45, "monsterLevel": 10, "monsterGrade": 0, "monsterType": 1, "path": ["2_10_1", "2_10_5"]}
]
