[
  {"time": 2,  "monsterId": 3,  "count": 16, "timeInterval": 0.5,  "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["2_7_2"]},
  {"time": 8,  "monsterId": 23, "count": 1,  "timeInterval": 0,    "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["2_7_4"]},
  {"time": 13, "monsterId": 7,  "count": 8,  "timeInterval": 1,    "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["2_7_3"]},
  {"time": 19, "monsterId": 23, "count": 1,  "timeInterval": 0,    "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["2_7_1"]},
  {"time": 22, "monsterId": 6,  "count": 13, "timeInterval": 0.35, "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["2_7_b"]},
  {"time": 33, "monsterId": 14, "count": 10, "timeInterval": 0.75, "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["2_7_3"]},
  {"time": 38, "monsterId": 23, "count": 4,  "timeInterval": 1.25, "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["2_7_1"]},
  {"time": 43, "monsterId": 7,  "count": 8,  "timeInterval": 1,    "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["2_7_2"]},
  {"time": 48, "monsterId": 19, "count": 8,  "timeInterval": 0.75, "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["2_7_c"]},
  {"time": 54, "monsterId": 32, "count": 1,  "timeInterval": 0,    "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["2_7_2"]},
  {"time": 65, "monsterId": 31, "count": 1,  "timeInterval": 0,    "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["2_7_3"]},
  {"time": 67, "monsterId": 3,  "count": 19, "timeInterval": 0.5,  "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["2_7_2"]},
  {"time": 69, "monsterId": 23, "count": 8,  "timeInterval": 1,    "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["2_7_4"]},
  {"time": 73, "monsterId": 23, "count": 4,  "timeInterval": 1.5,  "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["2_7_3"]},
  {"time": 76, "monsterId": 6,  "count": 20, "timeInterval": 0.3,  "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["2_7_a"]},
  {"time": 80, "monsterId": 23, "count": 6,  "timeInterval": 1.1,  "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["2_7_1"]},
  {"time": 85, "monsterId": 22, "count": 8,  "timeInterval": 0.8,  "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["2_7_3"]}
]
