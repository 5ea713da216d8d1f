[
  {"time": 2,  "monsterId": 3,  "count": 16, "timeInterval": 0.5,  "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["2_3_3"]},
  {"time": 8,  "monsterId": 22, "count": 3,  "timeInterval": 2,    "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["2_3_2"]},
  {"time": 15, "monsterId": 7,  "count": 6,  "timeInterval": 1.05, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["2_3_1"]},
  {"time": 22, "monsterId": 3,  "count": 10, "timeInterval": 0.5,  "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["2_3_4"]},
  {"time": 33, "monsterId": 22, "count": 4,  "timeInterval": 1.65, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["2_3_3"]},
  {"time": 37, "monsterId": 6,  "count": 10, "timeInterval": 0.55, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["2_3_b"]},
  {"time": 43, "monsterId": 7,  "count": 7,  "timeInterval": 1.05, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["2_3_2"]},
  {"time": 48, "monsterId": 6,  "count": 9,  "timeInterval": 0.55, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["2_3_c"]},
  {"time": 52, "monsterId": 33, "count": 1,  "timeInterval": 0,    "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["2_3_1"]},
  {"time": 61, "monsterId": 31, "count": 1,  "timeInterval": 0,    "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["2_3_2"]},
  {"time": 63, "monsterId": 22, "count": 8,  "timeInterval": 1,    "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["2_3_2"]},
  {"time": 64, "monsterId": 3,  "count": 23, "timeInterval": 0.5,  "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["2_3_3"]},
  {"time": 72, "monsterId": 14, "count": 8,  "timeInterval": 0.8,  "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["2_3_1"]},
  {"time": 77, "monsterId": 3,  "count": 15, "timeInterval": 0.5,  "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["2_3_4"]},
  {"time": 82, "monsterId": 6,  "count": 14, "timeInterval": 0.35, "monsterLevel": 3, "monsterGrade": 0, "monsterType": 1, "path": ["2_3_a"]}
]
